#pragma once

#include "contract/ChapterText.hpp"
#include "contract/PackageObject.hpp"

namespace tv {

// What the root sprite of every chapter module also is.
class ChapterModule {
public:
    virtual ~ChapterModule() = default;

    // Called once, after the module has loaded and before its root joins the stage.
    virtual void setPackageVars(PackageObject& package, const ChapterText& text) = 0;
};

} // namespace tv
