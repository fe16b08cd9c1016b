/*
 * Makes the server's two certificates with OpenSSL: a self-signed identity that may issue others,
 * and a host certificate signed by it. Both take the same path: a new P-256 key, an unsigned
 * certificate around it, then extensions and signature, and last PEM text. A failed step throws.
 */
#include "server/https/certificates.h"

#include <arpa/inet.h>
#include <openssl/ec.h>
#include <re2/re2.h>

#include <cstring>
#include <initializer_list>

#include "protocol/cipher/secrets.h"
#include "server/https/openssl_handles.h"

namespace brimbo::server {
namespace {

constexpr int VALID_DAYS = 36500;
constexpr int BACKDATED_DAYS = 365;  // for players whose clock is behind

struct Extension {
    int id;
    std::string value;
};

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("could not make the server's certificate");
}

KeyHandle NewKey() {
    KeyHandle key(EVP_EC_gen("P-256"));
    Check(key != nullptr);
    return key;
}

CertificateHandle NewCertificate(const std::string& name, EVP_PKEY& key) {
    uint64_t serial = 0;
    std::memcpy(&serial, SecureRandomBytes(sizeof serial).data(), sizeof serial);
    // Subject, key and dates only; Sign() adds the issuer and the extensions.
    CertificateHandle certificate(X509_new());
    X509* x509 = certificate.get();
    Check(x509 && X509_set_version(x509, X509_VERSION_3) && X509_set_pubkey(x509, &key) &&
          ASN1_INTEGER_set_uint64(X509_get_serialNumber(x509), serial | 1) &&
          X509_time_adj_ex(X509_getm_notBefore(x509), -BACKDATED_DAYS, 0, nullptr) &&
          X509_time_adj_ex(X509_getm_notAfter(x509), VALID_DAYS, 0, nullptr) &&
          X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "O", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0));
    return certificate;
}

void Sign(X509& certificate, X509& issuer, EVP_PKEY& issuerKey, std::initializer_list<Extension> extensions) {
    X509V3_CTX context{};
    // The extensions "hash" and "keyid" are worked out from this context: the first from the
    // subject's public key, the second from the issuer's key identifier.
    X509V3_set_ctx(&context, &issuer, &certificate, nullptr, nullptr, 0);
    Check(X509_set_issuer_name(&certificate, X509_get_subject_name(&issuer)));
    for (const auto& [id, value] : extensions) {
        const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
            X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()));
        Check(extension && X509_add_ext(&certificate, extension.get(), -1));
    }
    // Last, because the signature covers the issuer's name and the extensions. X509_sign returns
    // the signature's size, or 0 on failure.
    Check(X509_sign(&certificate, &issuerKey, EVP_sha256()) > 0);
}

template <class Writer>
std::string Pem(Writer write) {
    const BioHandle text(BIO_new(BIO_s_mem()));
    Check(text && write(text.get()));
    char* begin = nullptr;
    const long size = BIO_get_mem_data(text.get(), &begin);
    // Copied out here, since `begin` points into memory that is freed with `text`.
    return {begin, static_cast<size_t>(size)};
}

KeyPair ToPem(X509& certificate, EVP_PKEY& key) {
    return {Pem([&](BIO* out) { return PEM_write_bio_X509(out, &certificate); }),
            Pem([&](BIO* out) { return PEM_write_bio_PrivateKey(out, &key, nullptr, nullptr, 0, nullptr, nullptr); })};
}

std::string AlternativeName(const std::string& host) {
    // The host becomes part of an extension's value, where a comma would begin another entry:
    // "a.example,DNS:b.example" would name two hosts.
    if (!RE2::FullMatch(host, "[A-Za-z0-9][A-Za-z0-9.-]*")) {
        throw std::runtime_error("\"" + host + "\" is neither a host name nor an IPv4 address");
    }
    in_addr address{};
    return (inet_pton(AF_INET, host.c_str(), &address) == 1 ? "IP:" : "DNS:") + host;
}

}  // namespace

KeyPair MakeServerIdentity() {
    constexpr size_t NAME_DIGITS = 8;
    const KeyHandle key = NewKey();
    const CertificateHandle certificate = NewCertificate("Brimbo server " + SecureRandomHex(NAME_DIGITS), *key);
    // Subject and issuer are the same certificate, which makes it self-signed. With pathlen:0 it
    // can sign host certificates but no further authority.
    Sign(*certificate, *certificate, *key,
         {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
          {NID_key_usage, "critical,keyCertSign"},
          {NID_subject_key_identifier, "hash"}});
    return ToPem(*certificate, *key);
}

KeyPair ParseKeyPair(const std::string& pem) {
    return ToPem(*ParseCertificate(pem), *ParsePrivateKey(pem));
}

KeyPair IssueHostCertificate(const KeyPair& identity, const std::string& host) {
    const KeyHandle key = NewKey();
    const CertificateHandle certificate = NewCertificate("Brimbo host", *key);
    // The parsed issuer and its key are temporaries that last until Sign() returns. A host that
    // AlternativeName() refuses throws before anything is signed.
    Sign(*certificate, *ParseCertificate(identity.certificate), *ParsePrivateKey(identity.privateKey),
         {{NID_basic_constraints, "critical,CA:FALSE"},
          {NID_key_usage, "critical,digitalSignature"},
          {NID_ext_key_usage, "serverAuth"},
          {NID_authority_key_identifier, "keyid"},
          {NID_subject_alt_name, AlternativeName(host)}});
    return ToPem(*certificate, *key);
}

}  // namespace brimbo::server
