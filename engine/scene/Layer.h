// Window-sized nodes: placed by their corner, scaled about their centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of what is on screen.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
