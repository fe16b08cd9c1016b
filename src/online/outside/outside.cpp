#include "online/outside/outside.h"

#include "online/outside/stand_ins.h"

namespace brimbo {

OutsideServices& Outside() {
    // The lambda runs once, even if threads race here. The Add functions must not call Outside,
    // which would re-enter this initialisation.
    static OutsideServices services = [] {
        OutsideServices made;
        StandIns::AddAds(made);
        StandIns::AddMarketing(made);
        StandIns::AddSignIns(made);
        StandIns::AddAndroidPlugin(made);
        return made;
    }();
    return services;
}

}  // namespace brimbo
