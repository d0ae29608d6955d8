-- A small local database for the example host: the prompt bar widget with
-- its states and actions, the parameters of the actions that take some, the
-- global engines, and three chat messages: an answer with sources and
-- follow-ups (message-1), an answer offering options (message-2) and the
-- user's own prompt with two files (message-3).

INSERT INTO kiv_velk_core_features (id, key) VALUES ('f-pb', 'prompt_bar'), ('f-chat', 'ai_chat_standard');
INSERT INTO kiv_velk_core_widgets (id, key) VALUES ('w-pb', 'prompt_bar');
INSERT INTO kiv_velk_core_widget_states (id, widget_id, widget_key, state_key) VALUES
    ('s-1', 'w-pb', 'prompt_bar', 'prompt_bar_user_message'),
    ('s-2', 'w-pb', 'prompt_bar', 'prompt_bar_ai_message'),
    ('s-3', 'w-pb', 'prompt_bar', 'prompt_bar_ai_options');

-- The user-message action is stored as prompt_bar_user_message; the
-- widget shows it as ai_agent.
INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-user',     'prompt_bar_user_message',  'f-pb'),
    ('a-stop',     'prompt_bar_stop',          'f-pb'),
    ('a-select',   'prompt_bar_select_option', 'f-pb'),
    ('a-model',    'prompt_bar_update_model',  'f-pb'),
    ('a-initiate', 'ai_chat_initiate',         'f-chat'),
    ('a-play',     'ai_chat_play',             'f-chat'),
    ('a-export',   'ai_chat_export',           'f-chat'),
    ('a-copy',     'ai_chat_copy',             'f-chat');
INSERT INTO kiv_velk_core_widget_actions (id, widget_id, feature_action_id, action_type) VALUES
    ('wa-1', 'w-pb', 'a-user',   'CORE'),
    ('wa-2', 'w-pb', 'a-stop',   'CORE'),
    ('wa-3', 'w-pb', 'a-select', 'CORE'),
    ('wa-4', 'w-pb', 'a-model',  'CORE'),
    ('wa-5', 'w-pb', 'a-play',   'CORE'),
    ('wa-6', 'w-pb', 'a-export', 'CORE'),
    ('wa-7', 'w-pb', 'a-copy',   'CORE');
INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_key, next_state_key) VALUES
    ('t-1',  'prompt_bar_user_message', 'ai_chat_initiate',         'prompt_bar_user_message'),
    ('t-2',  'prompt_bar_user_message', 'prompt_bar_user_message',  'prompt_bar_ai_message'),
    ('t-3',  'prompt_bar_user_message', 'prompt_bar_stop',          'prompt_bar_user_message'),
    ('t-4',  'prompt_bar_ai_message',   'prompt_bar_user_message',  'prompt_bar_ai_message'),
    ('t-5',  'prompt_bar_ai_message',   'ai_chat_play',             'prompt_bar_ai_message'),
    ('t-6',  'prompt_bar_ai_message',   'ai_chat_export',           'prompt_bar_ai_message'),
    ('t-7',  'prompt_bar_ai_message',   'ai_chat_copy',             'prompt_bar_ai_message'),
    ('t-8',  'prompt_bar_ai_message',   'prompt_bar_stop',          'prompt_bar_user_message'),
    ('t-9',  'prompt_bar_ai_message',   'prompt_bar_update_model',  'prompt_bar_ai_message'),
    ('t-10', 'prompt_bar_ai_options',   'prompt_bar_select_option', 'prompt_bar_ai_message'),
    ('t-11', 'prompt_bar_ai_options',   'prompt_bar_stop',          'prompt_bar_user_message');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order) VALUES
    ('p-prompt', 'prompt_bar_user_prompt', 'text',    NULL,          'Prompt', NULL,       1),
    ('p-engine', 'engine_key',             'options', NULL,          'Model',  NULL,       1),
    ('p-e-1',    'brisk',                  'option',  NULL,          'Brisk',  'p-engine', 1),
    ('p-format', 'ai_chat_export_format',  'options', NULL,          'Format', NULL,       1),
    ('p-f-1',    'as_text',                'option',  'text',        'Text',   'p-format', 1),
    ('p-f-2',    'as_pdf',                 'option',  'pdf',         'PDF',    'p-format', 2),
    ('p-f-3',    'as_png',                 'option',  'png',         'PNG',    'p-format', 3),
    ('p-title',  'title',                  'text',    'Pick a length', NULL,   NULL,       1),
    ('p-opts',   'options',                'options', NULL,          NULL,     NULL,       2),
    ('p-o-1',    'short',                  'option',  'short',       'Short',  'p-opts',   1),
    ('p-o-2',    'long',                   'option',  'long',        'Long',   'p-opts',   2);
INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, is_active) VALUES
    ('ap-1', 'a-user',   'p-prompt', 1, 1),
    ('ap-2', 'a-model',  'p-engine', 1, 1),
    ('ap-3', 'a-export', 'p-format', 1, 1),
    ('ap-4', 'a-select', 'p-title',  1, 1),
    ('ap-5', 'a-select', 'p-opts',   1, 1);
INSERT INTO kiv_velk_core_feature_engine (id, engine_key, display_name, icon, is_global, is_active) VALUES
    ('e-1', 'brisk',  'Brisk',  'icon-brisk', 1, 1),
    ('e-2', 'steady', 'Steady', NULL,         1, 1);

INSERT INTO kiv_velk_core_projects (id, created_at, updated_at) VALUES
    ('project-1', '2026-01-10T08:00:00Z', '2026-01-10T08:30:00Z');
INSERT INTO kiv_velk_core_threads (id, project_id, created_at, updated_at) VALUES
    ('thread-1', 'project-1', '2026-01-10T08:00:00Z', '2026-01-10T08:30:00Z');
INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('message-1', 'thread-1', 'prompt_bar', 'w-pb', 'prompt_bar_ai_message', '2026-01-10T08:01:00Z', '2026-01-10T08:02:00Z'),
    ('message-2', 'thread-1', 'prompt_bar', 'w-pb', 'prompt_bar_ai_options', '2026-01-10T08:03:00Z', '2026-01-10T08:04:00Z'),
    ('message-3', 'thread-1', 'prompt_bar', 'w-pb', 'prompt_bar_user_message', '2026-01-10T08:05:00Z', '2026-01-10T08:05:00Z');
INSERT INTO kiv_velk_core_message_parameters (id, message_id, parameter_id, parameter_value) VALUES
    ('mp-1', 'message-1', 'p-engine', 'brisk');

INSERT INTO agent_ai_messages (id, message_id, content_text) VALUES
    ('ai-1', 'message-1', 'Three ideas for the weekend.'),
    ('ai-2', 'message-2', 'How long should it be?'),
    ('ai-3', 'message-3', NULL);
INSERT INTO agent_message_sources (id, agent_ai_message_id, title, link) VALUES
    ('src-1', 'ai-1', 'City guide', 'https://example.com/guide');
INSERT INTO agent_message_options (id, agent_ai_message_id, title, label, value, is_selected) VALUES
    ('o-1', 'ai-2', 'Length', 'Short', 'short', 0),
    ('o-2', 'ai-2', 'Length', 'Long',  'long',  0);
INSERT INTO agent_message_followups (agent_ai_message_id, ordinal, attached_action_key, label, icon) VALUES
    ('ai-1', 1, 'ai_agent', 'More ideas', NULL);
INSERT INTO agent_user_messages (id, message_id, user_prompt) VALUES
    ('aum-1', 'message-3', 'Plan my weekend');
INSERT INTO agent_user_message_files (agent_user_message_id, file_id, created_at) VALUES
    ('aum-1', 'file-1', '2026-01-10T08:05:00Z'),
    ('aum-1', 'file-2', '2026-01-10T08:05:01Z');
