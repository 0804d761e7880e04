#pragma once
// The fatal runtime error of a library entry that cannot be bound by name
// (holders/bound_entry_win32.h raises it): code 0 and this message.

#include <string>

namespace parvane {

// "无法找到指定DLL库文件“<library>”中的输出命令“<entry>”", as GBK text.
std::string BindErrorMessage(const char* library, const char* entry);

}  // namespace parvane
