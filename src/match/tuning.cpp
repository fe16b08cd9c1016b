/*
 * Looks up rows of the control and etc tables by name; a missing control row throws
 * std::out_of_range, so callers need no null check.
 */
#include "match/tuning.h"

#include <fmt/format.h>

#include <stdexcept>

#include "foundation/tables/data_manager.h"

namespace brimbo {

const Control_Data& Tuning(std::string_view row) {
    const Control_Data* data = DataManager::GetControlData(row);
    if (!data) throw std::out_of_range(fmt::format("The control table has no row \"{}\"", row));
    return *data;
}

float EtcValue(std::string_view row) {
    return DataManager::GetEtcData(row)._value;
}

}  // namespace brimbo
