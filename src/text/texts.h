#pragma once
// The texts of the value layer and of the fatal runtime error, as GBK bytes.

namespace parvane::texts {

inline constexpr char kTrue[] = "\xD5\xE6";                                                   // 真
inline constexpr char kFalse[] = "\xBC\xD9";                                                  // 假
inline constexpr char kErrorCaption[] = "\xB4\xED\xCE\xF3";                                   // 错误
inline constexpr char kErrorHeading[] = "\xD4\xCB\xD0\xD0\xCA\xB1\xB3\xF6\xB4\xED!\r\n\r\n";  // 运行时出错!\r\n\r\n
inline constexpr char kErrorCode[] = "\xB4\xED\xCE\xF3\xB4\xFA\xC2\xEB\xA3\xBA";              // 错误代码：
inline constexpr char kErrorMessage[] = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2\xA3\xBA";           // 错误信息：
// 分配 %d 字节内存失败!
inline constexpr char kOutOfMemory[] = "\xB7\xD6\xC5\xE4 %lld \xD7\xD6\xBD\xDA\xC4\xDA\xB4\xE6\xCA\xA7\xB0\xDC!";
// 数组成员引用下标超出定义范围
inline constexpr char kIndexAboveCount[] =
    "\xCA\xFD\xD7\xE9\xB3\xC9\xD4\xB1\xD2\xFD\xD3\xC3\xCF\xC2\xB1\xEA\xB3\xAC\xB3\xF6\xB6\xA8\xD2\xE5\xB7\xB6\xCE\xA7";
// 数组成员引用下标必须大于等于1
inline constexpr char kIndexBelowOne[] =
    "\xCA\xFD\xD7\xE9\xB3\xC9\xD4\xB1\xD2\xFD\xD3\xC3\xCF\xC2\xB1\xEA\xB1\xD8\xD0\xEB\xB4\xF3\xD3\xDA\xB5\xC8\xD3\xDA"
    "1";
// 无法找到指定DLL库文件“%s”中的输出命令“%s”
inline constexpr char kBindError[] =
    "\xCE\xDE\xB7\xA8\xD5\xD2\xB5\xBD\xD6\xB8\xB6\xA8"
    "DLL\xBF\xE2\xCE\xC4\xBC\xFE\xA1\xB0%s\xA1\xB1\xD6\xD0\xB5\xC4\xCA\xE4\xB3\xF6\xC3\xFC\xC1\xEE\xA1\xB0%s\xA1\xB1";

}  // namespace parvane::texts
