#include "services/kuv/kuv_https_object.h"

#include "base/log.h"

namespace brimbo::Kuv {

KuvHttpsObject& KuvHttpsObject::Instance() {
    if (AdoptOrCreate("KuvHttpsObject")) _instance->init();
    return *_instance;
}

int KuvHttpsObject::post(std::string reqData, ResponseDelegate responseDelegate) {
    return addRequest({.reqData = std::move(reqData), .resDelegate = std::move(responseDelegate)}, {});
}

void KuvHttpsObject::Dispose() {
    Log::Debug("stopAsyncThread() ");
    stopAsyncThread();
}

}  // namespace brimbo::Kuv
