#pragma once
// Arms the message triggers of some tweeners when its object is created, and the link that those triggers run through.

#include <vector>

#include "platform/ui/tween/Tweener.h"

namespace vuror {

class TweenRegister : public Behaviour {
public:
    std::vector<Handle<Tweener>> tweeners;

    void CollectTweener() { tweeners = object().GetComponentsInChildren<Tweener>(); }

protected:
    void OnCreation() override;
};

/// Trigger names are the keys of the scripts' table "UIMessageType". A message without a parameter plays forward; its
/// parameter otherwise tells whether to.
class UiMessageTriggers final : public TweenTriggerSource {
public:
    std::optional<int> FindMessage(const std::string& name) override;
    Callback Listen(int id, Delegate<void(bool forward)> replay) override;
};

}  // namespace vuror
