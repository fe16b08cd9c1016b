/*
 * Saves what the game shows as picture files, and pairs the name of each picture set with the
 * function that takes it. Shoot and Film both let game time pass first, then write to the path
 * that PathFor builds. Without a display the time still passes and Shoot still logs layout flaws,
 * but nothing is captured or saved.
 */
#include "scenario/gallery.h"

#include <fmt/core.h>

#include "base/log.h"
#include "engine/render/renderer.h"
#include "scenario/cast_gallery.h"
#include "scenario/contact_sheet.h"
#include "scenario/entry_gallery.h"
#include "scenario/frames.h"
#include "scenario/hud_gallery.h"
#include "scenario/kit_gallery.h"
#include "scenario/layout_flaws.h"
#include "scenario/lobby_gallery.h"
#include "scenario/services_gallery.h"
#include "scenario/shop_gallery.h"

namespace brimbo {

std::filesystem::path Gallery::PathFor(std::string_view name) const {
    return folder / fmt::format("{}.png", name);
}

void Gallery::Shoot(std::string_view name, float afterSeconds) const {
    RunSeconds(afterSeconds);
    for (const std::string& flaw : LayoutFlaws()) Log::Write(Log::Level::FAULT, fmt::format("{}: {}", name, flaw));
    if (Draws()) Renderer::SaveScreenshot(PathFor(name));
}

void Gallery::Film(std::string_view name, float seconds) const {
    constexpr int COLUMNS = 4, PICTURES = 12;
    std::vector<Bitmap> strip;
    for (int picture = 0; picture < PICTURES; ++picture) {
        // Each picture comes at the end of its twelfth: 1.2 seconds gives one about every 0.1, the
        // last at the end.
        RunSeconds(seconds / PICTURES);
        if (Draws()) strip.push_back(Renderer::Capture());
    }
    // ContactSheet reads the first picture's size, so it must not get the strip that stays empty
    // without a display.
    if (Draws()) ContactSheet(strip, COLUMNS).SavePng(PathFor(name));
}

std::vector<GalleryRoom> GalleryRooms() {
    std::vector<GalleryRoom> rooms;
    rooms.push_back({"skins", TakeSkins});
    rooms.push_back({"moves", TakeMoves});
    rooms.push_back({"kit", TakeKitPictures});
    rooms.push_back({"services", TakeServicePictures});
    rooms.push_back({"title", TakeTitlePictures});
    rooms.push_back({"lobby", TakeLobbyPictures});
    rooms.push_back({"account", TakeAccountPictures});
    rooms.push_back({"match-options", TakeMatchOptionsPicture});
    rooms.push_back({"shop", TakeShopPictures});
    rooms.push_back({"hud", TakeHudPictures});
    rooms.push_back({"matchmaking", TakeMatchmakingPictures});
    return rooms;
}

}  // namespace brimbo
