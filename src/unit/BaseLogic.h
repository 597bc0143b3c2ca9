#pragma once
// The base of a skill's logic object, which acts for an owner of type T.

#include "platform/base/Value.h"

namespace vuror {

template <class T>
class BaseLogic {
public:
    virtual ~BaseLogic() = default;

    virtual void OnInit() = 0;
    virtual void OnAction() = 0;
    virtual void OnInterrupt() = 0;
    virtual void OnEnd() = 0;
    virtual void Destroy() = 0;

    LifeHandle<T> owner;
    Value data;
};

}  // namespace vuror
