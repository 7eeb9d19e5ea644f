#pragma once

#include <string>
#include <string_view>

/// The addresses of an app's pages in the stores. Each is empty when its store's address is not set.
namespace pintu::store_pages {

std::string Apple(std::string_view appId, bool isInChina);
std::string GooglePlay(std::string_view package);
std::string Huawei(std::string_view appId);
std::string HuaweiReview(std::string_view appId);
std::string Microsoft(std::string_view appId);
std::string Taptap(std::string_view appId);
std::string TaptapReview(std::string_view appId);
std::string Xiaomi(std::string_view package);

}  // namespace pintu::store_pages
