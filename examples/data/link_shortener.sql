-- A small local database for the example host: the link shortener widget
-- with its states and actions, the update action's parameter tree, and one
-- new link shortener message with a stored destination.

INSERT INTO kiv_velk_core_features (id, key) VALUES ('f-ls', 'link_shortener');
INSERT INTO kiv_velk_core_widgets (id, key) VALUES ('w-ls', 'link_shortener');
INSERT INTO kiv_velk_core_widget_states (id, widget_id, widget_key, state_key) VALUES
    ('s-1', 'w-ls', 'link_shortener', 'link_shortener_no_content'),
    ('s-2', 'w-ls', 'link_shortener', 'link_shortener_with_content'),
    ('s-3', 'w-ls', 'link_shortener', 'link_shortener_result');

INSERT INTO kiv_velk_core_feature_actions (id, key, feature_id) VALUES
    ('a-update',  'link_shortener_update',  'f-ls'),
    ('a-publish', 'link_shortener_publish', 'f-ls');
INSERT INTO kiv_velk_core_widget_actions (id, widget_id, feature_action_id, action_type) VALUES
    ('wa-1', 'w-ls', 'a-update',  'CORE'),
    ('wa-2', 'w-ls', 'a-publish', 'CORE');
INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_id, action_key, next_state_key) VALUES
    ('t-1', 'link_shortener_no_content',   'a-update',  'link_shortener_update',  'link_shortener_with_content'),
    ('t-2', 'link_shortener_with_content', 'a-update',  'link_shortener_update',  'link_shortener_with_content'),
    ('t-3', 'link_shortener_with_content', 'a-publish', 'link_shortener_publish', 'link_shortener_result');

INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order) VALUES
    ('p-destination', 'destination',       'string',     NULL,    'Destination link', NULL,         1),
    ('p-domain',      'domain',            'array',      NULL,    'Domain',           NULL,         2),
    ('p-domain-1',    'sho_rt',            'array_item', 'sho.rt', 'sho.rt',          'p-domain',   1),
    ('p-alias',       'alias',             'string',     '',      'Alias',            NULL,         3),
    ('p-advanced',    'advanced',          'boolean',    'false', 'Advanced',         NULL,         4),
    ('p-password',    'password',          'boolean',    'false', 'Password',         'p-advanced', 1),
    ('p-clicks',      'click_limit_value', 'integer',    '500',   'Click limit',      'p-advanced', 2);
INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, is_active) VALUES
    ('ap-1', 'a-update', 'p-destination', 1, 1),
    ('ap-2', 'a-update', 'p-domain',      1, 1),
    ('ap-3', 'a-update', 'p-alias',       0, 1),
    ('ap-4', 'a-update', 'p-advanced',    0, 1);

INSERT INTO kiv_velk_core_projects (id, name, created_at, updated_at) VALUES
    ('project-1', 'Campaign', '2026-03-01T08:00:00Z', '2026-03-01T08:00:00Z');
INSERT INTO kiv_velk_core_threads (id, project_id, created_at, updated_at) VALUES
    ('thread-1', 'project-1', '2026-03-01T08:05:00Z', '2026-03-01T08:05:00Z');
INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, updated_at) VALUES
    ('link-message-1', 'thread-1', 'link_shortener', 'w-ls', 'link_shortener_no_content',
     '2026-03-01T08:06:00Z', '2026-03-01T08:06:00Z');
INSERT INTO link_shortener_messages (id, message_id, link_id) VALUES ('lsm-1', 'link-message-1', NULL);
INSERT INTO kiv_velk_core_message_parameters (id, message_id, parameter_id, parameter_value) VALUES
    ('mp-1', 'link-message-1', 'p-destination', 'https://example.com/spring-sale'),
    ('mp-2', 'link-message-1', 'p-domain',      'sho.rt');
