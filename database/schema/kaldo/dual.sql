-- Oracle's DUAL, for the statements that name it with its schema.
CREATE VIEW kaldo.dual AS SELECT 'X'::varchar(1) AS dummy;
