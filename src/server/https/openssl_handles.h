/*
 * Turns PEM text into owning OpenSSL handles: one template wraps the text in a memory BIO, runs
 * the reader it is given and throws when that yields nothing.
 */
#pragma once

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "base/owned.h"

namespace brimbo::server {

using BioHandle = Owned<BIO, BIO_free>;
using KeyHandle = Owned<EVP_PKEY, EVP_PKEY_free>;
using CertificateHandle = Owned<X509, X509_free>;

template <class Handle, class Reader>
Handle ParsePem(const std::string& pem, Reader read) {
    // The BIO reads the string in place, without a copy, so pem has to outlive it.
    const BioHandle text(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    Handle parsed(read(text.get(), nullptr, nullptr, nullptr));
    if (!parsed) throw std::runtime_error("the server's certificate or its key is damaged");
    return parsed;
}

inline CertificateHandle ParseCertificate(const std::string& pem) {
    return ParsePem<CertificateHandle>(pem, PEM_read_bio_X509);
}

inline KeyHandle ParsePrivateKey(const std::string& pem) {
    return ParsePem<KeyHandle>(pem, PEM_read_bio_PrivateKey);
}

}  // namespace brimbo::server
