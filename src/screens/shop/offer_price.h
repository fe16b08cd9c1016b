#pragma once

#include "base/math.h"

namespace brimbo {

/// What a daily offer gives and costs.
struct OfferPrice {
    int cards = 0;
    int listPrice = 0;  ///< Coins before the discount.
    int price = 0;
};

/// An offer can be bought twice, the second time in this many times the amount.
inline constexpr int SECOND_OFFER_FACTOR = 5;

/// `cardCost` loses its fraction; `discount` is the share of the list price that is paid.
inline OfferPrice PriceOffer(int offeredCards, bool boughtOnce, float cardCost, float discount) {
    const int cards = offeredCards * (boughtOnce ? SECOND_OFFER_FACTOR : 1);
    const int listPrice = static_cast<int>(cardCost) * cards;
    return {cards, listPrice, RoundToInt(static_cast<float>(listPrice) * discount)};
}

}  // namespace brimbo
