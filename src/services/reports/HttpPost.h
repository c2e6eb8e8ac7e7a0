#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Trovane {

/// One part of a multipart form. It is a file when it has a file name.
struct FormPart {
  std::string Name;
  std::string FileName;
  std::string ContentType;
  std::string Bytes;
};

/// A POST request that advances only when polled, and so never holds up a frame. It checks the server's certificate
/// and name, follows no redirect, and speaks plain http only to this machine. Destroying it abandons the request.
class HttpPost {
 public:
  struct Outcome {
    bool IsAccepted = false;
    /// Why not. It never quotes the address.
    std::string Reason;
  };

  /// These throw `std::runtime_error` when the request cannot even be set up.
  HttpPost(const std::string& url, std::span<const FormPart> form, std::chrono::milliseconds timeout);
  HttpPost(const std::string& url, const std::string& json, std::chrono::milliseconds timeout);
  ~HttpPost();

  /// Does what can be done without waiting. Nothing while the request is under way.
  const std::optional<Outcome>& Poll();
  /// The share of the body that has left, from 0 to 1.
  float Progress() const;

 private:
  struct Transfer;

  std::unique_ptr<Transfer> _transfer;
  std::optional<Outcome> _outcome;
};

/// Whether what is sent to `url` stays out of other eyes: it goes over https, or in the clear but only to this
/// machine's loopback address.
bool IsPrivateEndpoint(const std::string& url);

/// Escapes a text for use as one piece of an address.
std::string PercentEncode(std::string_view text);

}  // namespace Trovane
