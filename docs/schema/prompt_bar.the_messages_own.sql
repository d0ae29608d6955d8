-- The rows the Prompt bar road table's pairs keyed by "(the message's own)" need beyond
-- docs/schema/prompt_bar.sql. These texts read the widget state the message stores, and their
-- mappers take some states only (stop: a user or an AI message; user message: an AI message or
-- its options), so they are asked here on the schema script's AI message. Run it on that
-- script's database:
--   sqlite3 local.db < docs/schema/prompt_bar.sql
--   sqlite3 local.db < docs/schema/prompt_bar.the_messages_own.sql
-- Every such pair in docs/local-roads.md then answers for the message `message-1` (bound to ?1),
-- stored in prompt_bar_ai_message. The test StateScripts.* (tests/docs/state_scripts.cpp) runs
-- every pair on it.
--
-- Select option, stop, user message, the user's text and the message's parts answer on the
-- schema script's rows. Update model requires prompt_bar_update_model among the CORE actions of
-- the message's state: its feature action and the one transition added here (by action key;
-- without a widget action row it reads as CORE). Its parameters are optional; the engines it
-- offers are the global active rows of kiv_velk_core_feature_engine (none here: an empty list).

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-model', 'prompt_bar_update_model', 'f-pb');

INSERT INTO kiv_velk_core_widget_state_transitions (current_state_key, action_key) VALUES
    ('prompt_bar_ai_message', 'prompt_bar_update_model');
