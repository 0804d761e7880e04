#pragma once
// FetchPage: one web page over HTTP or HTTPS, fetched by a worker thread while
// the calling (window) thread waits with a time-out and keeps dispatching
// window messages. Every parameter after url is optional; a left-out one
// (nullopt / nullptr) takes its default, a passed 0 stays 0.
//
// Returns the body (empty when the request failed). In its place: the
// time-out message (web_texts.h) when the time-out passed, TooLargeMessage()
// (reply_ceiling.h) when the body would have passed the ceiling; both leave
// responseHeaders and responseCookies untouched and take no resultEncoding.

#include <optional>

#include "text/values.h"

namespace parvane {

Bytes FetchPage(Text& url,                                 // in and out: gains "http://" when it has no scheme
                std::optional<int> method = std::nullopt,  // 1 = POST, else GET
                const std::optional<Text>& proxy = std::nullopt, const std::optional<Text>& extraHeaders = std::nullopt,
                const std::optional<Bytes>& postData = std::nullopt, const std::optional<Text>& cookies = std::nullopt,
                std::optional<int> timeoutSeconds = std::nullopt,    // 60 when left out
                Text* responseHeaders = nullptr,                     // written only when passed
                std::optional<int> resultEncoding = std::nullopt,    // 1 UTF-8, 2 BIG5, else raw
                Text* responseCookies = nullptr,                     // written only when passed
                std::optional<bool> allowRedirects = std::nullopt);  // true when left out

}  // namespace parvane
