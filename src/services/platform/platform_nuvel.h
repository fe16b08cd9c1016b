#pragma once

#include <optional>
#include <vector>

#include "base/data_node.h"
#include "services/platform/platform_callbacks.h"

namespace brimbo {

/// The functions of the maker's backend. Each answers (true, its JSON text), which may end in NULs and may itself say
/// "success": false, or (false, "") when the request failed.
///
/// Only one call is awaited at a time: a second one takes the place of the first, which is then never answered.
class PlatformNuvel {
public:
    void Initialize();

    /// "success" is true for a banned player. In the editor it answers (true, "") inside the call.
    void CheckBan(const std::string& userID, PlatformResultCallback callback);
    /// "result" lists {"mailId", "message", "item"}, oldest first.
    void GetPostList(const std::string& userID, PlatformResultCallback callback);
    // These two carry the operation id of their scope (online/backend/operation.h): a repeat is answered as the first.

    /// "success" is true only when all of them were there, and are now gone.
    void RemovePost(const std::vector<std::string>& ids, PlatformResultCallback callback);
    /// "success" with an "item", or a "detail" of COUPON_DETAIL.
    void CheckCoupon(const std::string& userID, const std::string& code, PlatformResultCallback callback);

    /// The cipher's self-test. Its answer goes to the last call's callback.
    void RequestNuvelCryptTest();

    void QvHttpsObjectRequestPost(const std::string& nuvelFuncName, std::string reqData);
    void QvResult(int id, const std::optional<std::string>& resJson);

    /// The self-test over the plain transport. Its answer is shown in a popup.
    void KuvHttpsObjectRequestPost(const std::string& nuvelFuncName, const std::string& reqData);
    void Result(int id, const std::optional<std::string>& resJson);

private:
    void Call(const std::string& function, const Json& request, PlatformResultCallback callback);

    int _qvRequestId = 0;
    int _kuvRequestId = 0;
    PlatformResultCallback _callback;
};

}  // namespace brimbo
