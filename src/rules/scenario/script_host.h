// What the scenario engine needs from the screens above it: pictures by name, and the end
// roll that a script waits for. The screens fill it in when the run starts; a member left
// empty (a rules test without screens) gives no picture, and an end roll that is over at
// once.
#pragma once

#include <functional>
#include <string>

#include "kit/kit.h"

struct ScriptHost {
    // The picture of a background (bgi.csv name or "logo"); 0 or -1 draw nothing.
    std::function<kit::Handle(const std::string& name)> background;
    // Loads a background the script will show, before it is shown.
    std::function<void(const std::string& name)> preload_background;
    // A face picture: person name "_" expression.
    std::function<kit::Handle(const std::string& key)> face;
    // One frame of the end roll; true while it runs. On its last frame the roll itself
    // releases the script's wait.
    std::function<bool()> end_roll_frame;
};
