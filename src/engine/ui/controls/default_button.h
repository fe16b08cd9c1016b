#pragma once

namespace brimbo {

/// Presses the first default button that a pointer could press, topmost canvas first. There may be none.
void PressDefaultButton();

}  // namespace brimbo
