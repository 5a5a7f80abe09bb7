#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

class Words;

/// Builds a skeleton from the text form (docs/skeletons.md). Several texts may be read in turn, and a later one may
/// redefine a pose for the animations that follow it. Faults are SkeletonErrors that name the text and the line.
class SkeletonTextReader {
public:
    void Read(std::string_view text, std::string_view source);
    /// The names of a slot's variants; a slot that declares none has one, without a name.
    const std::vector<std::string>& VariantsOf(int slot) const { return mVariants.at(slot); }
    SkeletonData Finish();

private:
    /// One channel's new value, or with IsRelative what is added to the value that it has.
    struct Change {
        int Channel = 0;
        float Value = 0;
        bool IsRelative = false;
    };
    using Changes = std::vector<Change>;

    void ReadLine(Words& words);
    void ReadBone(Words& words);
    void ReadSlot(Words& words);
    void ReadAttachment(Words& words);
    void ReadEvent(Words& words);
    void BeginAnimation(Words& words);
    void ReadKey(float time, Words& words);
    void EndAnimation();
    void AddChanges(std::string_view word, Changes& changes) const;
    void AddBoneChanges(int bone, char sign, const std::vector<float>& numbers, bool isRelative,
                        Changes& changes) const;

    SkeletonData mData;
    std::vector<std::vector<std::string>> mVariants;
    std::map<std::string, Changes, std::less<>> mPoses;
    bool mIsInAnimation = false;
    std::vector<Pose> mKeyPoses;
};

SkeletonData ReadSkeletonText(std::string_view text, std::string_view source);
