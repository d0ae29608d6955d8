-- The rows the Speech compose widget state speech_result needs beyond
-- docs/schema/speech_compose.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/speech_compose.sql
--   sqlite3 local.db < docs/schema/speech_compose.speech_result.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `speech-message-1`
-- (bound to ?1), the schema script's, stored in that state; `speech_get_voice_filter_values`
-- also binds ?2, the filter dimension whose catalogue it lists: the raw value of a
-- SpeechFilterKey, one of `voice`, `voice_genre`, `voice_platform`, `language`, `country`, `age`,
-- `gender`, `scenario` (the schema script's rows hold the catalogue of `language`; the others
-- answer with an empty list). The text echoes it as filter_key: any other text fails the row
-- (`DecodingError`, `dataCorrupted` at `filter_key`), and a NULL `?2` gives a row that the
-- mapper refuses (`missingRequiredField (filter_key …)`). The test StateScripts.*
-- (tests/docs/state_scripts.cpp) runs every pair on it.
--
-- The result's widget requires four CORE actions (speech_player_update, speech_update_voice,
-- writer_export_text, speech_get_voice_filter_values) and FOLLOW_UP actions that depend on the
-- action answered: speech_export_audio and writer_edit_text for listen, export audio and the
-- voice filter values, which the schema script holds; exit edit mode requires
-- writer_create_new_text as well (update voice shows it where it is stored), the one row added
-- here.

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-create-new-text', 'writer_create_new_text', 'f-aw');

INSERT INTO kiv_velk_core_widget_actions (widget_id, feature_action_id, action_type) VALUES
    ('w-sc', 'a-create-new-text', 'FOLLOW_UP');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_id) VALUES
    ('speech_result', 'a-create-new-text');
