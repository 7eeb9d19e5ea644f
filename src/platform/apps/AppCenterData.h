#pragma once

#include <string>

namespace pintu {

/// Where the lists of the maker's other apps are. The addresses are blank while the cloud storage is off.
struct AppCenterData {
    static std::string urlHomeGame();
    static std::string urlMoreGame();
    static std::string urlGame();

    /// The names of the lists of which the app carries a copy.
    static std::string fileHomeGame();
    static std::string fileGame();
    /// The address of a list in the storage's folder of app lists.
    static std::string UrlOf(const std::string& file);
};

}  // namespace pintu
