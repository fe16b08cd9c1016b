#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace brimbo {

class CardBar;
class Label;
class SkinIcon;
struct CostData;
struct OfferPrice;
struct ProfileChange;
struct RewardData;

/// One of the day's offers: cards of one skin for coins, to be bought twice at most.
class ShopSkinCell : public Component {
public:
    /// The profile holds one more, which the shop keeps back.
    static constexpr int SHOWN_OFFERS = 3;

    static void Describe(Schema& schema);

    void Initialize(int index);
    void Buy();

private:
    void OnUpdate() override;
    OfferPrice Price() const;
    void ShowOffer();
    ProfileChange Purchase(const RewardData& cards, CostData price) const;
    /// Once the backend has it: the offer is marked and the cards shown.
    static void Bought(int index, const RewardData& cards);
    static std::map<std::string, std::string> MarkedAsBought(int index, const std::string& skin);

    Ref<SkinIcon> _icon;
    Ref<Label> _name;
    Ref<Label> _count;
    Ref<Label> _cost;
    Ref<Label> _beforeCost;
    Ref<CardBar> _cardBar;
    Ref<SceneObject> _buyButton;
    Ref<SceneObject> _finishIcon;
    /// The two faces of the card: with an offer, and on a day that has none for this slot.
    Ref<SceneObject> _offer;
    Ref<SceneObject> _noOffer;

    int _index = 0;
    std::shared_ptr<const RewardData> _data;
    bool _finished = false;
};

}  // namespace brimbo
