/*
 * Wraps an httplib SSLServer around a key and certificate held in memory, so nothing is read from
 * disk. The constructor makes both and throws if the server cannot use them. Start() and the
 * destructor go through the same helpers as the plain loopback server, and BaseUrl() has the real
 * port only after Start().
 */
#pragma once
// A real HTTPS server on 127.0.0.1, for tests of what a client does over TLS.
// Its certificate is made when it is (a P-256 key, self-signed, for the
// address 127.0.0.1, valid for an hour); a client trusts it through
// CertificatePem(). Add routes before Start(); stops when it goes.

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <utility>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/loopback_server.hpp"

class TlsLoopbackServer {
 public:
  TlsLoopbackServer()
      : key_(EVP_EC_gen("P-256"), &EVP_PKEY_free),
        certificate_(MakeCertificate(key_.get()), &X509_free),
        server_(certificate_.get(), key_.get()) {
    if (!server_.is_valid()) throw std::runtime_error("The TLS loopback server has no usable certificate");
  }
  // The listening thread is joined here, in the body, before the members it uses are destroyed.
  ~TlsLoopbackServer() { StopOnLoopback(server_, thread_); }

  httplib::Server& server() { return server_; }
  void Start() { port_ = StartOnLoopback(server_, thread_); }
  std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }

  std::string CertificatePem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(out.get(), certificate_.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    // `data` points into the BIO's own buffer, so the text is copied out before `out` frees it.
    return std::string(data, static_cast<std::size_t>(size));
  }

 private:
  static X509* MakeCertificate(EVP_PKEY* key) {
    if (key == nullptr) throw std::runtime_error("Cannot make the TLS loopback server's key");
    X509* certificate = X509_new();
    // The version field counts from zero: 2 means X.509 v3, the version that may carry extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Starts a minute in the past, so a check made in the same second cannot find it not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // A client that connects to an IP address matches it against an IP entry of the subject
    // alternative name.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
      X509_add_ext(certificate, extension, -1);
      // X509_add_ext stores a copy, so this one is still ours to free.
      X509_EXTENSION_free(extension);
    }
    // Signed last, because the signature covers every field and extension set above.
    X509_sign(certificate, key, EVP_sha256());
    return certificate;
  }

  // Order matters: the certificate is made from the key and the server from both, and members are
  // initialized in the order declared here.
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
  std::unique_ptr<X509, decltype(&X509_free)> certificate_;
  httplib::SSLServer server_;
  std::thread thread_;
  int port_ = 0;
};
