CREATE SEQUENCE kaldo_fin.sq_historico_ocorrencia;

-- The occurrences recorded on a payable title.
CREATE TABLE kaldo_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_historico_ocorrencia'::regclass),
  sequencial_titulo_pagar numeric NOT NULL,
  id_ocorrencia_pagar numeric NOT NULL,
  complemento varchar(100),
  data timestamp(0),
  usuario varchar(30),
  observacao varchar(1024),
  data_criacao timestamp(0),
  sequencial_nota_entrada numeric,  -- rows the incoming invoice's due-date rules created
  origem varchar(1),
  CONSTRAINT historico_ocorrencia_pkey PRIMARY KEY (id_historico_ocorrencia)
);
CREATE INDEX historico_ocorrencia_titulo ON kaldo_fin.historico_ocorrencia USING btree (sequencial_titulo_pagar);

-- Ours, in place of what the installation's database does to a title when an
-- occurrence that updates title data is stored or removed: the complement of
-- a "U" type becomes the title's number, of an "R" type the bank's title
-- number; on delete the newest remaining occurrence of that datum is applied
-- again. Other data (the abatement) the title's own store keeps.
CREATE FUNCTION kaldo_fin.historico_ocorrencia_atualiza_titulo() RETURNS trigger
 LANGUAGE plpgsql
AS $function$
DECLARE
  r record;
  v_campo varchar;
  v_titulo numeric;
  v_valor varchar;
BEGIN
  r := CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  SELECT O.campo_modificacao INTO v_campo
    FROM kaldo_fin.ocorrencia_pagar O
   WHERE O.id_ocorrencia_pagar = r.id_ocorrencia_pagar AND O.atualiza_titulo = 1;
  IF v_campo IS NULL OR v_campo NOT IN ('U', 'R') THEN RETURN NULL; END IF;
  v_titulo := r.sequencial_titulo_pagar;
  IF TG_OP = 'DELETE' THEN
    SELECT H.complemento INTO v_valor
      FROM kaldo_fin.historico_ocorrencia H
      JOIN kaldo_fin.ocorrencia_pagar O ON O.id_ocorrencia_pagar = H.id_ocorrencia_pagar
     WHERE H.sequencial_titulo_pagar = v_titulo AND O.atualiza_titulo = 1 AND O.campo_modificacao = v_campo
     ORDER BY H.data_criacao DESC NULLS LAST, H.id_historico_ocorrencia DESC
     LIMIT 1;
    IF NOT FOUND THEN RETURN NULL; END IF;
  ELSE
    v_valor := r.complemento;
  END IF;
  IF v_campo = 'U' THEN
    UPDATE kaldo_fin.titulo_pagar SET numero_titulo = v_valor WHERE sequencial_titulo_pagar = v_titulo;
  ELSE
    UPDATE kaldo_fin.titulo_pagar SET numero_titulo_banco = v_valor WHERE sequencial_titulo_pagar = v_titulo;
  END IF;
  RETURN NULL;
END $function$;

CREATE TRIGGER historico_ocorrencia_atualiza_titulo
  AFTER INSERT OR UPDATE OR DELETE ON kaldo_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION kaldo_fin.historico_ocorrencia_atualiza_titulo();
