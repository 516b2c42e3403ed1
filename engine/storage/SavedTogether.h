// While one of these lives the shared store puts off its flushes, and makes a single one at the end. A process that
// dies in between has saved all of a step or none of it: never the price without the goods.
#pragma once

namespace engine {

class SavedTogether {
public:
    SavedTogether();
    ~SavedTogether();
    SavedTogether(const SavedTogether&) = delete;
    SavedTogether& operator=(const SavedTogether&) = delete;
};

}  // namespace engine
