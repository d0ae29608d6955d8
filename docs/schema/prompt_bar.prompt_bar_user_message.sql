-- The rows the Prompt bar widget state prompt_bar_user_message needs beyond
-- docs/schema/prompt_bar.sql. Run it on that script's database:
--   sqlite3 local.db < docs/schema/prompt_bar.sql
--   sqlite3 local.db < docs/schema/prompt_bar.prompt_bar_user_message.sql
-- Every pair of the state in docs/local-roads.md then answers for the message `message-user`
-- (bound to ?1), stored in that state. The test StateScripts.* (tests/docs/state_scripts.cpp)
-- runs every pair on it.
--
-- The user message's widget requires one CORE action, stored as prompt_bar_user_message and
-- answered as ai_agent, with its prompt parameter: the schema script's feature action, here a
-- transition of this state too (the prompt bar's transitions name actions by key, and a
-- feature action without a widget action row reads as CORE). AI chat initiate leaves its own
-- action out. Every message the action texts answer needs its agent_ai_messages row, empty
-- here: the row record requires agent_ai_message_id.

INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('message-user', 'thread-1', 'prompt_bar', 'w-pb', 'prompt_bar_user_message', '2026-01-10T08:03:00Z', '2026-01-10T08:03:00Z');

INSERT INTO agent_ai_messages (id, message_id, content_text, audio_file_id, image_file_id, video_file_id) VALUES
    ('ai-user', 'message-user', NULL, NULL, NULL, NULL);

INSERT INTO kiv_velk_core_widget_states (widget_id, widget_key, state_key) VALUES
    ('w-pb', 'prompt_bar', 'prompt_bar_user_message');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_key) VALUES
    ('prompt_bar_user_message', 'prompt_bar_user_message');
