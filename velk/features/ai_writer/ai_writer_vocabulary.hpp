/*
 * Gives the writer's action keys and widget states a fixed text per case, and defines the records
 * that hold a widget's actions in each state. A velkEnumTable overload next to each enumeration
 * pairs its cases with their raw values. Each action set has a smaller CodingKeys enumeration of
 * its own, whose raw values repeat those of AiWriterActionKey, so the text of an action in a set
 * stands in at least two tables that must agree. The pairing of those cases with the members is in
 * ai_writer_vocabulary.cpp.
 */
#pragma once

// The vocabulary of the AI writer widget: its twenty action keys, its three
// states, and the action sets it carries in each state, keyed by action key.
//
//   state                           core                                 follow-up
//   "writer_preview_no_content"     AiWriterPreviewNoContentCoreActions  EmptyCodable
//   "writer_preview_with_content"   AiWriterPreviewContentCoreActions    EmptyCodable
//   "writer_result"                 AiWriterResultCoreActions            AiWriterResultFollowUpActions

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/ai_writer/ai_writer_options.hpp>

namespace velk {

// Nineteen of these keys also name a member of an action set below; writerInitiateCompose is in
// none. The sets have 6 + 11 + 1 + 2 = 20 members, and updateText is in both preview sets, which
// leaves 19 different actions.
enum class AiWriterActionKey {
  writerInitiateCompose,
  writerUpdateText,
  writerUploadFile,
  writerUploadUrl,
  writerGenerateText,
  writerGenerateReply,
  writerProofread,
  writerRewrite,
  writerRewriteAll,
  writerUpdateTone,
  writerUpdateToneAll,
  writerUpdateStructure,
  writerUpdateStructureAll,
  writerUpdateModel,
  writerApplySuggestion,
  writerApplyAllSuggestions,
  writerExitEditMode,
  writerExportText,
  writerEditText,
  writerCreateNewText,
};
// The parameter is unnamed because its value is not read: its type alone selects the overload. The
// raw values are written out, not derived from the case names, so renaming a case leaves the JSON
// as it is, while changing a string breaks the match with existing data.
constexpr auto velkEnumTable(AiWriterActionKey) {
  using enum AiWriterActionKey;
  return makeEnumTable<AiWriterActionKey>("AiWriterActionKey",
                                          {{writerInitiateCompose, "writer_initiate_compose"},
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
                                           {writerExitEditMode, "writer_exit_edit_mode"},
                                           {writerExportText, "writer_export_text"},
                                           {writerEditText, "writer_edit_text"},
                                           {writerCreateNewText, "writer_create_new_text"}});
}

// The middle state's case name has no "with"; its raw value has.
enum class AiWriterWidgetState { writerPreviewNoContent, writerPreviewContent, writerResult };
// Converting the case names by rule would go wrong for the middle state: writerPreviewContent
// would become "writer_preview_content", which is the text of no state.
constexpr auto velkEnumTable(AiWriterWidgetState) {
  using enum AiWriterWidgetState;
  return makeEnumTable<AiWriterWidgetState>("AiWriterWidgetState",
                                            {{writerPreviewNoContent, "writer_preview_no_content"},
                                             {writerPreviewContent, "writer_preview_with_content"},
                                             {writerResult, "writer_result"}});
}

// Every member of an action set is required and read in declaration order:
// the first missing action fails the whole set. Keys of other sets are
// ignored and not written back. Each set lists its keys, the action keys, as
// a public enumeration `CodingKeys`, one case per member named like it.
struct AiWriterPreviewNoContentCoreActions {
  // The cases drop the "writer" prefix of AiWriterActionKey so that they match the member names;
  // the raw values keep it.
  enum class CodingKeys { updateText, uploadFile, uploadUrl, generateText, generateReply, proofread };

  // This action is also in the set of the other preview state, with the same parameter type. That
  // is why UpdateTextRequest takes its state from the caller.
  Action<UpdateTextWidgetParameters> updateText;
  Action<UploadFileWidgetParameters> uploadFile;
  Action<UploadUrlWidgetParameters> uploadUrl;
  Action<GenerateTextWidgetParameters> generateText;
  Action<GenerateReplyWidgetParameters> generateReply;
  Action<ProofreadWidgetParameters> proofread;
  bool operator==(const AiWriterPreviewNoContentCoreActions&) const = default;
};
VELK_CODABLE(AiWriterPreviewNoContentCoreActions);
// These strings must equal the ones in the AiWriterActionKey table. If only one of the two were
// changed, an action stored under the other text would count as missing here, and the whole set
// would fail to decode.
constexpr auto velkEnumTable(AiWriterPreviewNoContentCoreActions::CodingKeys) {
  using enum AiWriterPreviewNoContentCoreActions::CodingKeys;
  return makeEnumTable<AiWriterPreviewNoContentCoreActions::CodingKeys>(
      "AiWriterPreviewNoContentCoreActions.CodingKeys", {{updateText, "writer_update_text"},
                                                         {uploadFile, "writer_upload_file"},
                                                         {uploadUrl, "writer_upload_url"},
                                                         {generateText, "writer_generate_text"},
                                                         {generateReply, "writer_generate_reply"},
                                                         {proofread, "writer_proofread"}});
}

// The single and the "All" form of an action, such as rewrite and rewriteAll, are separate members
// with separate parameter types, and a widget must carry both. As exitEditMode is read last, a
// widget lacking only that one fails after the other ten have been read.
struct AiWriterPreviewContentCoreActions {
  // The order differs from AiWriterActionKey, where each "All" case directly follows its single
  // form; here the three come after updateModel. Never cast between the two enumerations:
  // rewriteAll is 5 here, but 5 there is writerGenerateReply. Go through the raw value instead.
  enum class CodingKeys {
    updateText,
    rewrite,
    updateTone,
    updateStructure,
    updateModel,
    rewriteAll,
    updateToneAll,
    updateStructureAll,
    applySuggestion,
    applyAllSuggestions,
    exitEditMode
  };

  Action<UpdateTextWidgetParameters> updateText;
  Action<RewriteWidgetParameters> rewrite;
  Action<UpdateToneWidgetParameters> updateTone;
  Action<UpdateStructureWidgetParameters> updateStructure;
  Action<UpdateModelWidgetParameters> updateModel;
  Action<RewriteAllWidgetParameters> rewriteAll;
  Action<UpdateToneAllWidgetParameters> updateToneAll;
  Action<UpdateStructureAllWidgetParameters> updateStructureAll;
  Action<ApplySuggestionWidgetParameters> applySuggestion;
  // The last two actions carry no parameters, and their requests are AiWriterPlainRequest aliases.
  // The actions themselves are still required.
  Action<EmptyCodable> applyAllSuggestions;
  Action<EmptyCodable> exitEditMode;
  bool operator==(const AiWriterPreviewContentCoreActions&) const = default;
};
VELK_CODABLE(AiWriterPreviewContentCoreActions);
constexpr auto velkEnumTable(AiWriterPreviewContentCoreActions::CodingKeys) {
  using enum AiWriterPreviewContentCoreActions::CodingKeys;
  return makeEnumTable<AiWriterPreviewContentCoreActions::CodingKeys>(
      "AiWriterPreviewContentCoreActions.CodingKeys", {{updateText, "writer_update_text"},
                                                       {rewrite, "writer_rewrite"},
                                                       {updateTone, "writer_update_tone"},
                                                       {updateStructure, "writer_update_structure"},
                                                       {updateModel, "writer_update_model"},
                                                       {rewriteAll, "writer_rewrite_all"},
                                                       {updateToneAll, "writer_update_tone_all"},
                                                       {updateStructureAll, "writer_update_structure_all"},
                                                       {applySuggestion, "writer_apply_suggestion"},
                                                       {applyAllSuggestions, "writer_apply_all_suggestions"},
                                                       {exitEditMode, "writer_exit_edit_mode"}});
}

// Even with a single member this stays a record, because the action is found under its key: an
// object without "writer_export_text" fails to decode.
struct AiWriterResultCoreActions {
  enum class CodingKeys { exportText };

  Action<ExportTextWidgetParameters> exportText;
  bool operator==(const AiWriterResultCoreActions&) const = default;
};
VELK_CODABLE(AiWriterResultCoreActions);
constexpr auto velkEnumTable(AiWriterResultCoreActions::CodingKeys) {
  using enum AiWriterResultCoreActions::CodingKeys;
  return makeEnumTable<AiWriterResultCoreActions::CodingKeys>("AiWriterResultCoreActions.CodingKeys",
                                                              {{exportText, "writer_export_text"}});
}

// The result state is the one state with follow-up actions; both preview states have EmptyCodable
// in this place. Both members are required, although neither has parameters. Creating a new text
// is answered with the widget of the no-content state, so that action leaves this set behind.
struct AiWriterResultFollowUpActions {
  enum class CodingKeys { editText, createNewText };

  Action<EmptyCodable> editText;
  Action<EmptyCodable> createNewText;
  bool operator==(const AiWriterResultFollowUpActions&) const = default;
};
VELK_CODABLE(AiWriterResultFollowUpActions);
constexpr auto velkEnumTable(AiWriterResultFollowUpActions::CodingKeys) {
  using enum AiWriterResultFollowUpActions::CodingKeys;
  return makeEnumTable<AiWriterResultFollowUpActions::CodingKeys>(
      "AiWriterResultFollowUpActions.CodingKeys",
      {{editText, "writer_edit_text"}, {createNewText, "writer_create_new_text"}});
}

}  // namespace velk

// The types are written with velk:: because the namespace is already closed here. The CodingKeys
// enumerations of the action sets have no such line, unlike RemoteUpdate::CodingKeys.
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterActionKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterWidgetState);
