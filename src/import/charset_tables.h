#pragma once
// Tables behind the log text conversions, generated from ICU by
// scripts/gen/charset_tables.cpp (see there how to make them anew).

namespace veltaro {

struct CaseMapping {
  char32_t from;
  char32_t to;
};

extern const char32_t kCp1251High[128];
extern const char32_t kCp1250High[128];
extern const char32_t kCp1252High[128];
extern const CaseMapping kSimpleUpper[];
extern const int kSimpleUpperCount;

}  // namespace veltaro
