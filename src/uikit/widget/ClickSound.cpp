#include "uikit/widget/ClickSound.h"

#include "app/AudioPlay.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace pintu {

PINTU_COMPONENT(ClickSound, Component);

void ClickSound::OnCreate() {
    if (!enabled) return;
    const auto play = [] {
        if (AudioPlay* audio = AudioPlay::main()) audio->PlayBtnSound();
    };
    // The scene owns the listener, because the button's own handler runs first and often destroys the button.
    object().GetOrAddComponent<Button>().onClick.Add({Scene::main().root(), play});
}

}  // namespace pintu
