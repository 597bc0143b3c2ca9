#pragma once
// A widget that shows one sprite of an atlas. An unknown name shows nothing; with neither an atlas nor a name it is a
// plain rectangle of its colour.

#include <string>

#include "platform/ui/PictureWidget.h"

namespace vuror::platform {

class Atlas;

class Sprite : public PictureWidget {
public:
    Handle<Atlas> atlas() const { return atlas_.handle(); }
    void SetAtlas(Handle<Atlas> atlas);
    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { Change(spriteName_, std::move(name)); }

private:
    std::optional<Picture> picture() const override;
    UiPaint paint() const override;

    AssetRef<Atlas> atlas_;
    std::string spriteName_;
};

}  // namespace vuror::platform
