-- The suspensions of a process: each with its code, its indicator
-- (KALDO_FIS.V_REINF_INDICATIVO_SUSPENSAO) and the date of the decision.
CREATE TABLE kaldo_fis.reinf_processo_suspensao (
  id_reinf_processo_suspensao numeric NOT NULL,
  id_reinf_processo numeric NOT NULL REFERENCES kaldo_fis.reinf_processo (id_reinf_processo),
  codigo_suspensao varchar(14),
  codigo_indicativo_suspensao varchar(2),
  data_decisao timestamp(0),
  CONSTRAINT reinf_processo_suspensao_pkey PRIMARY KEY (id_reinf_processo_suspensao)
);
CREATE INDEX reinf_processo_suspensao_processo ON kaldo_fis.reinf_processo_suspensao USING btree (id_reinf_processo);
