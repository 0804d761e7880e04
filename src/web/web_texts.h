#pragma once
// The fixed texts of web access, as the bytes the program sends and returns
// (GBK where Chinese).

namespace parvane::web_texts {

// 超时返回，指定网站不能访问，或者你的网络出现问题，你可以把参数中的＂超时返回＂的值设置长一些。
inline constexpr char kTimeoutMessage[] =
    "\xB3\xAC\xCA\xB1\xB7\xB5\xBB\xD8\xA3\xAC\xD6\xB8\xB6\xA8\xCD\xF8\xD5\xBE\xB2\xBB\xC4\xDC\xB7\xC3\xCE\xCA"
    "\xA3\xAC\xBB\xF2\xD5\xDF\xC4\xE3\xB5\xC4\xCD\xF8\xC2\xE7\xB3\xF6\xCF\xD6\xCE\xCA\xCC\xE2\xA3\xAC\xC4\xE3"
    "\xBF\xC9\xD2\xD4\xB0\xD1\xB2\xCE\xCA\xFD\xD6\xD0\xB5\xC4\xA3\xA2\xB3\xAC\xCA\xB1\xB7\xB5\xBB\xD8\xA3\xA2"
    "\xB5\xC4\xD6\xB5\xC9\xE8\xD6\xC3\xB3\xA4\xD2\xBB\xD0\xA9\xA1\xA3";

// 过大: the worker's answer in the redirect switch's place when a body passed
// the ceiling; the switch itself is only ever 真 or 假.
inline constexpr char kTooLargeMark[] = "\xB9\xFD\xB4\xF3";

// 网页超过 (N) MB，已停止接收。: in place of a body that passed the ceiling (N its MiB).
inline constexpr char kTooLargeBefore[] = "\xCD\xF8\xD2\xB3\xB3\xAC\xB9\xFD ";
inline constexpr char kTooLargeAfter[] = " MB\xA3\xAC\xD2\xD1\xCD\xA3\xD6\xB9\xBD\xD3\xCA\xD5\xA1\xA3";

inline constexpr char kDefaultUserAgent[] =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR 3.0.04506.648; "
    ".NET CLR 3.5.21022)";

inline constexpr char kHttpScheme[] = "http://";
inline constexpr char kHttpsScheme[] = "https://";
inline constexpr char kGet[] = "GET";
inline constexpr char kPost[] = "POST";
inline constexpr char kHttpVersion[] = "HTTP/1.1";

// Default header lines, and the names that tell whether the caller gave them.
inline constexpr char kAcceptLine[] =
    "Accept: image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*\r\n";
inline constexpr char kRefererPrefix[] = "Referer: ";
inline constexpr char kAcceptLanguageLine[] = "Accept-Language: zh-cn\r\n";
inline constexpr char kAcceptName[] = "Accept";
inline constexpr char kRefererName[] = "Referer";
inline constexpr char kAcceptLanguageName[] = "Accept-Language";
inline constexpr char kRefererNo[] = "RefererNo";
inline constexpr char kLineEnd[] = "\r\n";

// Caller options.
inline constexpr char kUserAgentName[] = "User-Agent:";
inline constexpr char kProxyListPrefix[] = "http=";
inline constexpr char kContentTypeName[] = "Content-Type";
inline constexpr char kContentTypeLine[] = "Content-Type: application/x-www-form-urlencoded\r\n";
inline constexpr char kContentLengthName[] = "Content-Length";
inline constexpr char kContentLengthPrefix[] = "Content-Length: ";
inline constexpr char kCookiePrefix[] = "Cookie: ";
inline constexpr char kCookieLineEnd[] = "\r\n\r\n";

// The Host line of a redirect followed by hand.
inline constexpr char kHostName[] = "Host";
inline constexpr char kHostPrefix[] = "Host: ";

// Cookies a reply sets.
inline constexpr char kSetCookie[] = "Set-Cookie: ";
inline constexpr char kPairEnd[] = ";";
inline constexpr char kNameEnd[] = "=";

// 23 D2 FD BA C5, "#引号": stands for a double quote in the markers of FirstTextBetween.
inline constexpr char kQuoteEscape[] = "#\xD2\xFD\xBA\xC5";
inline constexpr char kQuote[] = "\"";

}  // namespace parvane::web_texts
