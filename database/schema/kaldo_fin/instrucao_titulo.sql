-- The collection instructions given to a title (modification type "S" subtracts).
CREATE SEQUENCE kaldo_fin.sq_instrucao_titulo START WITH 900000;

CREATE TABLE kaldo_fin.instrucao_titulo (
  sequencial_instrucao_receber numeric NOT NULL DEFAULT nextval('kaldo_fin.sq_instrucao_titulo'::regclass),
  sequencial_titulo_receber numeric NOT NULL,
  codigo_instrucao_cobranca numeric NOT NULL,
  complemento varchar(60),
  tipo_modificacao varchar(1),
  data timestamp(0),
  data_criacao timestamp(0),
  usuario numeric,
  -- Who created it: the original's trigger filled it; here its default.
  usuario_criacao varchar(30) DEFAULT upper(session_user),
  observacao varchar(1024),
  situacao_aprovacao varchar(1),
  id_boletim_ocorrencia_dev numeric,
  sequencial_remessa numeric,
  sequencial_retorno numeric,
  -- The bank account of a species change.
  seq_conta_corrente numeric,
  CONSTRAINT instrucao_titulo_pkey PRIMARY KEY (sequencial_instrucao_receber)
);
CREATE INDEX instrucao_titulo_titulo ON kaldo_fin.instrucao_titulo USING btree (sequencial_titulo_receber);

-- An instruction that updates the title's abatement ("A") adds its numeric
-- complement, read as the boleto queries read it, on insert and takes it off
-- on delete.
CREATE FUNCTION kaldo_fin.tg_instrucao_titulo_abatimento() RETURNS trigger
 LANGUAGE plpgsql
AS $function$
DECLARE
  r kaldo_fin.instrucao_titulo;
  v numeric;
BEGIN
  IF TG_OP = 'INSERT' THEN r := NEW; ELSE r := OLD; END IF;
  IF r.complemento IS NULL OR NOT EXISTS (SELECT 1 FROM kaldo_fin.instrucao_cobranca ic
       WHERE ic.codigo_instrucao_cobranca = r.codigo_instrucao_cobranca
         AND ic.atualiza_titulo = 1 AND ic.campo_modificacao = 'A') THEN
    RETURN NULL;
  END IF;
  v := CASE WHEN r.tipo_modificacao = 'S' THEN -1 ELSE 1 END
       * CAST(replace(kaldo.retira_espacos(r.complemento), ',', '.') AS numeric);
  IF TG_OP = 'DELETE' THEN v := -v; END IF;
  UPDATE kaldo_fin.titulo_receber SET abatimento = COALESCE(abatimento, 0) + v
   WHERE sequencial_titulo_receber = r.sequencial_titulo_receber;
  RETURN NULL;
END
$function$;
CREATE TRIGGER instrucao_titulo_abatimento AFTER INSERT OR DELETE ON kaldo_fin.instrucao_titulo
  FOR EACH ROW EXECUTE FUNCTION kaldo_fin.tg_instrucao_titulo_abatimento();
