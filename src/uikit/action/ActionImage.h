#pragma once

#include <string>
#include <vector>

#include "uikit/action/ActionBase.h"

namespace pintu {

/// Shows a sequence of pictures on its object's sprite, image or raw image, all of them within `duration`.
class ActionImage : public ActionBase {
public:
    void AddPic(std::string pic) { listPic.push_back(std::move(pic)); }

    std::vector<std::string> listPic;
    /// The picture that comes next.
    int index = 0;

protected:
    void InitAction() override;
    void UpdateAction() override;
    void OnActionComplete() override { ShowTarget(true); }

private:
    void UpdateImage();

    float deltaTime_ = 0;
};

}  // namespace pintu
