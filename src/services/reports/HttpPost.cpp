#include "services/reports/HttpPost.h"

#include <algorithm>
#include <stdexcept>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

namespace Trovane {
namespace {

/// Each poll sends about one buffer, so this sets the top speed: 30 MB a second at 60 frames.
constexpr long UploadBufferSize = 512L << 10;

template <class Handle, auto Free>
using Owned = std::unique_ptr<Handle, decltype([](Handle* handle) { Free(handle); })>;

void Check(CURLcode code) {
  if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

/// Whether the address names this machine, as the library itself reads it.
bool IsLoopback(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  char* host = nullptr;
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    return false;
  }
  const Owned<char, curl_free> owned(host);
  const std::string_view name = host;
  in_addr address{};
  const bool isAddress = inet_pton(AF_INET, owned.get(), &address) == 1;
  return name == "localhost" || name == "[::1]" || (isAddress && (ntohl(address.s_addr) >> 24) == 127);
}

std::size_t DiscardReply(char* /*bytes*/, std::size_t size, std::size_t count, void* /*user*/) { return size * count; }

}  // namespace

struct HttpPost::Transfer {
  Transfer(const std::string& url, std::chrono::milliseconds timeout) {
    if (!Multi || !Easy) Check(CURLE_FAILED_INIT);
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, IsLoopback(url) ? "https,http" : "https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name look-up that hangs.
    Set(CURLOPT_UPLOAD_BUFFERSIZE, UploadBufferSize);
    Set(CURLOPT_WRITEFUNCTION, &DiscardReply);
  }
  ~Transfer() { curl_multi_remove_handle(Multi.get(), Easy.get()); }

  template <class Value>
  void Set(CURLoption option, Value value) {
    Check(curl_easy_setopt(Easy.get(), option, value));
  }

  template <class Value>
  Value Get(CURLINFO info) const {
    Value value{};
    curl_easy_getinfo(Easy.get(), info, &value);
    return value;
  }

  void Start(const char* header) {
    Headers.reset(curl_slist_append(nullptr, header));
    Set(CURLOPT_HTTPHEADER, Headers.get());
    if (curl_multi_add_handle(Multi.get(), Easy.get()) != CURLM_OK) Check(CURLE_FAILED_INIT);
  }

  Outcome Judge(CURLcode result) const {
    if (result != CURLE_OK) return {.Reason = curl_easy_strerror(result)};
    const auto status = Get<long>(CURLINFO_RESPONSE_CODE);
    if (status / 100 != 2) return {.Reason = fmt::format("The server answered with status {}", status)};
    return {.IsAccepted = true};
  }

  Owned<CURLM, curl_multi_cleanup> Multi{curl_multi_init()};
  Owned<curl_slist, curl_slist_free_all> Headers;
  Owned<curl_mime, curl_mime_free> Form;
  Owned<CURL, curl_easy_cleanup> Easy{curl_easy_init()};
};

HttpPost::HttpPost(const std::string& url, std::span<const FormPart> form, std::chrono::milliseconds timeout)
    : _transfer(std::make_unique<Transfer>(url, timeout)) {
  _transfer->Form.reset(curl_mime_init(_transfer->Easy.get()));
  for (const FormPart& source : form) {
    curl_mimepart* const part = curl_mime_addpart(_transfer->Form.get());
    Check(curl_mime_name(part, source.Name.c_str()));
    Check(curl_mime_type(part, source.ContentType.c_str()));
    Check(curl_mime_data(part, source.Bytes.data(), source.Bytes.size()));
    if (!source.FileName.empty()) Check(curl_mime_filename(part, source.FileName.c_str()));
  }
  _transfer->Set(CURLOPT_MIMEPOST, _transfer->Form.get());
  _transfer->Start("Expect:");  // Send at once: not every server answers a request for leave.
}

HttpPost::HttpPost(const std::string& url, const std::string& json, std::chrono::milliseconds timeout)
    : _transfer(std::make_unique<Transfer>(url, timeout)) {
  _transfer->Set(CURLOPT_COPYPOSTFIELDS, json.c_str());
  _transfer->Start("Content-Type: application/json");
}

HttpPost::~HttpPost() = default;

const std::optional<HttpPost::Outcome>& HttpPost::Poll() {
  if (_outcome) return _outcome;
  int count = 0;
  if (const CURLMcode code = curl_multi_perform(_transfer->Multi.get(), &count); code != CURLM_OK) {
    _outcome = Outcome{.Reason = curl_multi_strerror(code)};
  } else if (const CURLMsg* const finished = curl_multi_info_read(_transfer->Multi.get(), &count)) {
    _outcome = _transfer->Judge(finished->data.result);
  }
  return _outcome;
}

float HttpPost::Progress() const {
  const auto sent = _transfer->Get<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
  const auto total = _transfer->Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_UPLOAD_T);
  return total > 0 ? std::min(static_cast<float>(sent) / static_cast<float>(total), 1.0F) : 0;
}

bool IsPrivateEndpoint(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  char* scheme = nullptr;
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
    return false;
  }
  const Owned<char, curl_free> owned(scheme);
  return std::string_view(scheme) == "https" || (std::string_view(scheme) == "http" && IsLoopback(url));
}

std::string PercentEncode(std::string_view text) {
  if (text.empty()) return {};  // A length of 0 would have the library look for a terminator.
  const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  return escaped ? escaped.get() : "";
}

}  // namespace Trovane
