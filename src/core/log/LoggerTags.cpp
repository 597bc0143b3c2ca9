/*
 * Copies tag settings between a component's own list and the logger's shared table. Creation fills
 * the table from the list; after that, changes on either side travel only when Apply or Refresh is
 * called.
 */
#include "core/log/LoggerTags.h"

#include <algorithm>

#include "core/log/ClientLogger.h"
#include "platform/scene/Scene.h"

namespace vuror {

void LoggerTags::OnCreation() {
    Scene::KeepAcrossLoads(object());
    Apply();
}

void LoggerTags::Apply() const {
    if (!Tags) return;
    for (const LoggerEntry& entry : *Tags) ClientLogger::SetTagInfo(entry.Tag, entry.Color, entry.Enable);
}

void LoggerTags::Refresh() {
    if (!Tags) Tags.emplace();
    for (const std::string& tag : ClientLogger::Tags()) {
        const TagInfo info = *ClientLogger::GetTagInfo(tag);
        const auto listed = std::ranges::find(*Tags, tag, &LoggerEntry::Tag);
        // Only the first entry with the tag is updated; a tag not yet listed gets a new entry at
        // the end.
        LoggerEntry& entry = listed != Tags->end() ? *listed : Tags->emplace_back();
        entry = {tag, info.Enable, info.Color};
    }
}

void LoggerTags::Clear() {
    if (!Tags) return;
    Tags->clear();
    ClientLogger::Clear();
}

}  // namespace vuror
