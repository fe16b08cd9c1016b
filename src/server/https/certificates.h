#pragma once

#include <string>

// A server is known by a self-signed certificate that it keeps for life, and players' files are kept by that
// certificate. The host's name is in a second one, issued afresh at each start, so a server can move or be renamed
// without anyone losing their account. These throw when OpenSSL fails.
namespace brimbo::server {

/// Both as PEM text.
struct KeyPair {
    std::string certificate;
    std::string privateKey;
};

KeyPair MakeServerIdentity();

/// Takes apart a text that holds both.
KeyPair ParseKeyPair(const std::string& pem);

/// The host is a DNS name or an IP address.
KeyPair IssueHostCertificate(const KeyPair& identity, const std::string& host);

}  // namespace brimbo::server
