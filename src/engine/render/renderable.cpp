/*
 * Keeps the shown components in an unordered list, where hiding one moves the last into its slot,
 * so nothing has to be searched.
 */
#include "engine/render/renderable.h"

namespace brimbo {
namespace {

std::vector<Renderable*> shown;

}  // namespace

const std::vector<Renderable*>& Renderable::All() {
    return shown;
}

void Renderable::OnShow() {
    _slot = shown.size();
    shown.push_back(this);
}

void Renderable::OnHide() {
    shown[_slot] = shown.back();
    shown[_slot]->_slot = _slot;
    shown.pop_back();
}

}  // namespace brimbo
