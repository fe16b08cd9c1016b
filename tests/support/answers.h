#pragma once

#include <utility>
#include <vector>

#include "scenario/online_sandbox.h"

namespace brimbo {

/// Collects what a service's callback is called with.
template <class Value>
class Answers {
public:
    using List = std::vector<Value>;

    auto Callback() {
        return [this](const auto&... values) { _heard.push_back(Value{values...}); };
    }

    /// What was heard since the last Take or Await.
    List Take() { return std::exchange(_heard, {}); }
    /// The same, once the backends have answered everything.
    List Await() {
        AwaitAnswers();
        return Take();
    }

private:
    List _heard;
};

inline const std::vector<bool> TRUE_ONCE{true};
inline const std::vector<bool> FALSE_ONCE{false};

}  // namespace brimbo
