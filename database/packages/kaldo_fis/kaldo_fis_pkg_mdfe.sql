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
                AND COALESCE(situacao, 'D') <> 'C') THEN
    RETURN;
  END IF;
  INSERT INTO kaldo_fis.mdfe (id_mdfe, sequencial_romaneio, codigo_empresa, serie, situacao, situacao_fechamento,
              forma_emissao, tipo_transportador, data_emissao, sequencial_transportadora, placa_veiculo1)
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
           WHEN 'R' THEN 'Rejeitada'
           ELSE p_situacao END::varchar
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fis_pkg_mdfe TO kaldo_user;
