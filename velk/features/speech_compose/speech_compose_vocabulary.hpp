/*
 * Supplies the shared names and typed action sets that the speech compose requests, responses and
 * widget assembly are built on. The two enums carry tables that pair each enumerator with its
 * text, and the assembly code uses the action key table to choose an action's parameter map. The
 * action sets are plain structs whose members are typed by the parameters their action describes;
 * their codecs are declared here and defined by the record lists in the source file. A new action
 * thus touches the enum, its table, a set and that set's record.
 */
#pragma once

// The vocabulary of the speech compose widget: its keys, its three states,
// its twenty-five action keys (seven speech actions, then the eighteen
// writer actions it replays; "writer_initiate_compose" and
// "writer_exit_edit_mode" are not among them), and the action sets it
// carries, keyed by action key.
//
//   state                          core                                       follow-up
//   "speech_preview_no_content"    SpeechComposePreviewNoContentCoreActions   EmptyCodable
//   "speech_preview_with_content"  SpeechComposePreviewWithContentCoreActions (none defined)
//   "speech_result"                SpeechComposeResultCoreActions             by the action answered:
//        listen, export audio, voice filter values, the player stream      SpeechComposeResultListenFollowUpActions
//        exit edit mode                                                    SpeechComposeResultExitEditFollowUpActions
//        update voice                                                      SpeechComposeResultFollowUpActions
//
// Every member of a set is required (only the create-new-text action of
// SpeechComposeResultFollowUpActions is optional) and read in declaration
// order; keys of other sets are ignored and not written back.

#include <optional>
#include <string_view>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/ai_writer/ai_writer_options.hpp>
#include <velk/features/speech_compose/speech_compose_options.hpp>

namespace velk {

// The feature key and the widget key: the same text.
inline constexpr std::string_view SPEECH_COMPOSE_FEATURE_KEY = "speech_compose";
// Equal to the feature key in content, so comparing a text with either constant cannot tell
// whether it was a feature key or a widget key.
inline constexpr std::string_view SPEECH_COMPOSE_WIDGET_KEY = "speech_compose";

// The enumerators serve as template arguments of the request types, so the state is part of such a
// request's type as well as the default of its widgetState member.
enum class SpeechComposeWidgetState { previewNoContent, previewWithContent, result };
// The unnamed parameter serves to select the overload for this enum; its value is not used.
constexpr auto velkEnumTable(SpeechComposeWidgetState) {
  using enum SpeechComposeWidgetState;
  return makeEnumTable<SpeechComposeWidgetState>("SpeechComposeWidgetState",
                                                 {{previewNoContent, "speech_preview_no_content"},
                                                  {previewWithContent, "speech_preview_with_content"},
                                                  {result, "speech_result"}});
}

// A speech action added here also needs its own case in transformSpeechComposeParameterTree,
// because the default branch there hands a key without a case to the writer's transform.
enum class SpeechComposeActionKey {
  speechInitiateCompose,
  speechComposeListen,
  speechExitEditMode,
  speechUpdateVoice,
  speechPlayerUpdate,
  speechGetVoiceFilterValues,
  speechExportAudio,
  // From here to writerProofread the request aliases use SpeechComposeStatefulRequest, so the
  // caller gives the state. This first one is the only action found in both preview core sets.
  writerUpdateText,
  writerUploadFile,
  writerUploadUrl,
  writerGenerateText,
  writerGenerateReply,
  writerProofread,
  // From here to writerApplyAllSuggestions the request aliases fix the state to
  // previewWithContent.
  writerRewrite,
  writerRewriteAll,
  writerUpdateTone,
  writerUpdateToneAll,
  writerUpdateStructure,
  writerUpdateStructureAll,
  // Stands before the suggestion actions here but after them in the preview set: the order of this
  // enum does not decide the order of keys in a widget.
  writerUpdateModel,
  writerApplySuggestion,
  writerApplyAllSuggestions,
  // The last three are offered in the result state: this one as a core action, the two after it as
  // follow-ups.
  writerExportText,
  writerEditText,
  writerCreateNewText,
};
constexpr auto velkEnumTable(SpeechComposeActionKey) {
  using enum SpeechComposeActionKey;
  // The texts are what is stored and sent, so an enumerator can be renamed freely while a changed
  // text changes the data. Each enumerator needs one row, and no text may occur twice, or reading
  // it back would be ambiguous.
  return makeEnumTable<SpeechComposeActionKey>("SpeechComposeActionKey",
                                               {{speechInitiateCompose, "speech_initiate_compose"},
                                                {speechComposeListen, "speech_compose_listen"},
                                                {speechExitEditMode, "speech_exit_edit_mode"},
                                                {speechUpdateVoice, "speech_update_voice"},
                                                {speechPlayerUpdate, "speech_player_update"},
                                                {speechGetVoiceFilterValues, "speech_get_voice_filter_values"},
                                                {speechExportAudio, "speech_export_audio"},
                                                {writerUpdateText, "writer_update_text"},
                                                {writerUploadFile, "writer_upload_file"},
                                                {writerUploadUrl, "writer_upload_url"},
                                                {writerGenerateText, "writer_generate_text"},
                                                {writerGenerateReply, "writer_generate_reply"},
                                                {writerProofread, "writer_proofread"},
                                                {writerRewrite, "writer_rewrite"},
                                                {writerRewriteAll, "writer_rewrite_all"},
                                                {writerUpdateTone, "writer_update_tone"},
                                                {writerUpdateToneAll, "writer_update_tone_all"},
                                                {writerUpdateStructure, "writer_update_structure"},
                                                {writerUpdateStructureAll, "writer_update_structure_all"},
                                                {writerUpdateModel, "writer_update_model"},
                                                {writerApplySuggestion, "writer_apply_suggestion"},
                                                {writerApplyAllSuggestions, "writer_apply_all_suggestions"},
                                                {writerExportText, "writer_export_text"},
                                                {writerEditText, "writer_edit_text"},
                                                {writerCreateNewText, "writer_create_new_text"}});
}

// Each Action is typed by the widget parameter record, which describes the input, and not by the
// record a request carries: writerUpdateText has UpdateTextWidgetParameters here and
// AiWriterDocSyncParameters in WriterUpdateTextRequest.
struct SpeechComposePreviewNoContentCoreActions {
  Action<UpdateTextWidgetParameters> writerUpdateText;
  Action<UploadFileWidgetParameters> writerUploadFile;
  Action<UploadUrlWidgetParameters> writerUploadUrl;
  Action<GenerateTextWidgetParameters> writerGenerateText;
  Action<GenerateReplyWidgetParameters> writerGenerateReply;
  Action<ProofreadWidgetParameters> writerProofread;
  // Compares member by member, so it is usable only while each action's parameter type can itself
  // be compared.
  bool operator==(const SpeechComposePreviewNoContentCoreActions&) const = default;
};
// Goes with the VELK_RECORD of the same type in the source file; one is of no use without the
// other.
VELK_CODABLE(SpeechComposePreviewNoContentCoreActions);

// The model update comes after the two suggestion actions here.
struct SpeechComposePreviewWithContentCoreActions {
  Action<UpdateTextWidgetParameters> writerUpdateText;
  Action<RewriteWidgetParameters> writerRewrite;
  Action<RewriteAllWidgetParameters> writerRewriteAll;
  Action<UpdateToneWidgetParameters> writerUpdateTone;
  Action<UpdateToneAllWidgetParameters> writerUpdateToneAll;
  Action<UpdateStructureWidgetParameters> writerUpdateStructure;
  Action<UpdateStructureAllWidgetParameters> writerUpdateStructureAll;
  Action<ApplySuggestionWidgetParameters> writerApplySuggestion;
  Action<EmptyCodable> writerApplyAllSuggestions;
  Action<UpdateModelWidgetParameters> writerUpdateModel;
  // The assembly gives this action and the next an empty map whatever parameters the row links to
  // them, which matches EmptyCodable.
  Action<EmptyCodable> speechComposeListen;
  Action<EmptyCodable> speechExitEditMode;
  bool operator==(const SpeechComposePreviewWithContentCoreActions&) const = default;
};
VELK_CODABLE(SpeechComposePreviewWithContentCoreActions);

struct SpeechComposeResultCoreActions {
  Action<SpeechPlayerUpdateWidgetParameters> speechPlayerUpdate;
  Action<SpeechUpdateVoiceWidgetParameters> speechUpdateVoice;
  // A writer action among speech actions: its parameter map comes from the writer's transform,
  // those of the other three from the speech cases.
  Action<ExportTextWidgetParameters> writerExportText;
  Action<SpeechGetVoiceFilterValuesWidgetParameters> speechGetVoiceFilterValues;
  bool operator==(const SpeechComposeResultCoreActions&) const = default;
};
VELK_CODABLE(SpeechComposeResultCoreActions);

// Has no create-new-text member, so a row that offers that action still decodes, but the action is
// lost to the caller.
struct SpeechComposeResultListenFollowUpActions {
  Action<SpeechExportAudioWidgetParameters> speechExportAudio;
  Action<EmptyCodable> writerEditText;
  bool operator==(const SpeechComposeResultListenFollowUpActions&) const = default;
};
VELK_CODABLE(SpeechComposeResultListenFollowUpActions);

struct SpeechComposeResultExitEditFollowUpActions {
  Action<SpeechExportAudioWidgetParameters> speechExportAudio;
  Action<EmptyCodable> writerEditText;
  // Required here, unlike in SpeechComposeResultFollowUpActions: a row without this action fits
  // that set and fails for this one.
  Action<EmptyCodable> writerCreateNewText;
  bool operator==(const SpeechComposeResultExitEditFollowUpActions&) const = default;
};
VELK_CODABLE(SpeechComposeResultExitEditFollowUpActions);

// The create-new-text action may be missing or null (then absent); it is
// written only when present.
struct SpeechComposeResultFollowUpActions {
  Action<SpeechExportAudioWidgetParameters> speechExportAudio;
  Action<EmptyCodable> writerEditText;
  // Callers must test this before use; an absent action and a present one with empty parameters
  // compare unequal.
  std::optional<Action<EmptyCodable>> writerCreateNewText;
  bool operator==(const SpeechComposeResultFollowUpActions&) const = default;
};
VELK_CODABLE(SpeechComposeResultFollowUpActions);

}  // namespace velk

// Used at global scope, hence the qualified names, and after the enum tables that hold the raw
// values.
VELK_HASH_ENUM_BY_RAW_VALUE(velk::SpeechComposeWidgetState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::SpeechComposeActionKey);
