/*
 * Names the document class as this chapter module's root.
 */
#include "runtime/modules/Module.hpp"
#include "chapters/arrowbee/Document.hpp"

TUVALYN_MODULE(tv::arrowbee::AWB_DocumentClass)
