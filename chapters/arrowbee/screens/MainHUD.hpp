#pragma once

#include "chapters/arrowbee/screens/Inventory.hpp"

namespace tv::arrowbee {

// All that lies over a level: its inventory.
class MainHUD : public Sprite {
public:
    explicit MainHUD(const LevelSetup& setup) : inventory_(make<Inventory1>(setup.boxKinds)) {
        addChild(inventory_).moveTo(setup.inventory);
        inventory_->name = "inventory";
    }

    Inventory1& inventory() const { return *inventory_; }

private:
    Ref<Inventory1> inventory_;
};

} // namespace tv::arrowbee
