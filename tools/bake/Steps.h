#pragma once

namespace Bake {

class Baker;

/// Each Fighters/Roster/<Name>.fighter becomes an atlas, an enciphered skeleton and a template for each power level,
/// and two sprites of the atlas "Portraits".
void AddFighterJobs(Baker& baker);
/// Every other skeleton in text form is checked and copied.
void AddSkeletonJobs(Baker& baker);
/// Art/<folder>/*.svg becomes the atlas Art/<folder>.atlas and its pages.
void AddArtJobs(Baker& baker);
/// The system's fonts become Fonts/Display.font, Fonts/Body.font and Fonts/BodyBold.font.
void AddFontJobs(Baker& baker);
/// The recipes below Sounds and the scores below Music become WAV files of the same paths.
void AddSoundJobs(Baker& baker);
/// Every JSON file that is still unclaimed is checked and copied, so this step comes last.
void AddDataJobs(Baker& baker);

}  // namespace Bake
