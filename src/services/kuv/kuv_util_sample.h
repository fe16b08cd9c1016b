#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace brimbo::Kuv {

/// A demo of the popups and of both transports, in the scene "KuvUtilSample".
class KuvUtilSample : public Component {
public:
    static void Describe(Schema& schema);

    void requestNuvelCryptTest();
    void requestPlainCryptTest();
    void KuvHttpsObjectRequestPost(const std::string& nuvelFuncName, const std::string& reqData);

    void QvResult(int id, const std::optional<std::string>& resJson);
    void Result(int id, const std::optional<std::string>& resJson);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OfferTest();

    int _qvRequestId = 0;
    int _kuvRequestId = 0;
};

}  // namespace brimbo::Kuv
