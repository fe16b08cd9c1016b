/*
 * Pastes pictures row by row into cells sized by the first one, so the list must not be empty.
 */
#include "scenario/gallery/contact_sheet.h"

#include <algorithm>

namespace brimbo {

Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.front().width, height = pictures.front().height;
    // Rounds the rows up: 7 pictures in 3 columns give (7 + 2) / 3 = 3.
    Bitmap sheet(width * std::min(columns, count), height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], i % columns * width, i / columns * height);
    return sheet;
}

}  // namespace brimbo
