// A counted state flag: a unit stunned by two effects stays stunned until both have ended.
#pragma once

namespace vuror {

class CharaState {
public:
    void Add() { ++count_; }
    void Remove() {
        if (count_ > 0) --count_;
    }
    void Reset() { count_ = 0; }

    bool IsInState() const { return count_ > 0; }
    int count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace vuror
