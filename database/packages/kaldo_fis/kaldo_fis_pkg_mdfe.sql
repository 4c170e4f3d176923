CREATE SCHEMA kaldo_fis_pkg_mdfe;
GRANT USAGE ON SCHEMA kaldo_fis_pkg_mdfe TO kaldo_user;

CREATE OR REPLACE FUNCTION kaldo_fis_pkg_mdfe.faturar_mdfe_romaneio(p_sequencial_romaneio numeric, p_faturamento numeric)
 RETURNS void
 LANGUAGE plpgsql
AS $function$
DECLARE
  v_romaneio record;
BEGIN
  SELECT * INTO v_romaneio FROM kaldo_ven.romaneio WHERE sequencial_romaneio = p_sequencial_romaneio;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado.', p_sequencial_romaneio;
  END IF;
  IF v_romaneio.placa_veiculo IS NULL THEN
    RAISE EXCEPTION 'O romaneio % não possui placa de veículo para o MDF-e.', p_sequencial_romaneio;
  END IF;
  IF EXISTS (SELECT 1 FROM kaldo_fis.mdfe WHERE sequencial_romaneio = p_sequencial_romaneio
                AND COALESCE(situacao_mdfe, 'D') <> 'C') THEN
    RETURN;
  END IF;
  INSERT INTO kaldo_fis.mdfe (id_mdfe, sequencial_romaneio, codigo_empresa, serie, situacao_mdfe, situacao_fechamento,
              forma_emissao, tipo_transportador, data_emissao, sequencial_transportadora, veiculo1_placa)
  VALUES (nextval('kaldo_fis.sq_mdfe'), p_sequencial_romaneio, v_romaneio.codigo_empresa, '1', 'D', 'A', 1, 'ETC',
          LOCALTIMESTAMP(0), v_romaneio.sequencial_transportadora, v_romaneio.placa_veiculo);
END $function$;

-- The text of a manifest's situation.
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_mdfe.descricao_situacao(p_situacao character varying)
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE p_situacao
           WHEN 'D' THEN 'Em Digitação'
           WHEN 'P' THEN 'Em Processamento'
           WHEN 'A' THEN 'Autorizada'
           WHEN 'E' THEN 'Encerrada'
           WHEN 'C' THEN 'Cancelada'
           WHEN 'G' THEN 'Denegada'
           WHEN 'R' THEN 'Rejeitada'
           ELSE p_situacao END::varchar
$function$;

-- The text of a manifest's emission form: 1 normal, 2 contingency.
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_mdfe.descricao_forma_emissao(p_forma numeric)
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE p_forma
           WHEN 1 THEN 'Normal'
           WHEN 2 THEN 'Contingência'
           ELSE p_forma::text END::varchar
$function$;

-- The text of a manifest's emitter type: 1 a carrier, 2 a carrier of its
-- own goods, 3 a carrier of its own goods with a CT-e (globalised).
CREATE OR REPLACE FUNCTION kaldo_fis_pkg_mdfe.descricao_tipo_emitente(p_tipo numeric)
 RETURNS character varying
 LANGUAGE sql
 IMMUTABLE
AS $function$
  SELECT CASE p_tipo
           WHEN 1 THEN 'Prestador de serviço de transporte'
           WHEN 2 THEN 'Transportador de Carga Própria'
           WHEN 3 THEN 'Prestador de serviço de transporte com CT-e Globalizado'
           ELSE p_tipo::text END::varchar
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fis_pkg_mdfe TO kaldo_user;
