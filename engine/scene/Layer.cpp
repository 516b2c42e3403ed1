/*
 * Gives a layer the design size current at its construction.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(winSize());
    setAnchor(anchor::kCentre);
    setPlacedByCorner(true);
}

}  // namespace engine
