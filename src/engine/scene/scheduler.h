// Runs the tasks. Game code reaches it through Component.
#pragma once

#include "engine/scene/task.h"

namespace brimbo {

class Component;

namespace Scheduler {

TaskHandle Start(const Component& owner, Task task);
void StopAll(const Component& owner);
void ResumeDue();
void ResumeEndOfFrame();

}  // namespace Scheduler
}  // namespace brimbo
