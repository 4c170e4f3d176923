CREATE SCHEMA kaldo_fin_pkg_serasa_pefin_item;
GRANT USAGE ON SCHEMA kaldo_fin_pkg_serasa_pefin_item TO kaldo_user;

-- The temporary receivable title that prints the boleto of a PEFIN item:
-- the item's value, due date, numbers and collection kind, the client,
-- company, accounts and kind of the first title the item covers. Its key
-- is written to the item's SEQUENCIAL_TITULO_GERADO and answered.
CREATE OR REPLACE FUNCTION kaldo_fin_pkg_serasa_pefin_item.gera_boleto_pefin(p_id_serasa_pefin_item numeric)
 RETURNS numeric
 LANGUAGE plpgsql
AS $function$
DECLARE
  i kaldo_fin.serasa_pefin_item%ROWTYPE;
  t kaldo_fin.titulo_receber%ROWTYPE;
  novo numeric;
BEGIN
  SELECT * INTO i FROM kaldo_fin.serasa_pefin_item WHERE id_serasa_pefin_item = p_id_serasa_pefin_item FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item PEFIN % não encontrado!', p_id_serasa_pefin_item;
  END IF;
  SELECT tr.* INTO t
    FROM kaldo_fin.titulo_receber tr
   WHERE tr.sequencial_titulo_receber = COALESCE(i.sequencial_titulo_receber,
           (SELECT min(d.sequencial_titulo_receber) FROM kaldo_fin.serasa_pefin_item_documento d
             WHERE d.id_serasa_pefin_item = p_id_serasa_pefin_item));
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O item PEFIN % não possui título de origem!', p_id_serasa_pefin_item;
  END IF;
  novo := nextval('kaldo_fin.sq_titulo_receber');
  t.sequencial_titulo_receber := novo;
  t.sequencial_titulo_anterior := NULL;
  t.codigo_empresa := COALESCE(i.codigo_empresa, t.codigo_empresa);
  t.numero_titulo := COALESCE(i.numero_titulo, t.numero_titulo);
  t.numero_titulo_banco := COALESCE(i.numero_titulo_banco, '.');
  t.id_especie_cobranca := COALESCE(i.id_especie_cobranca, t.id_especie_cobranca);
  t.data_emissao := COALESCE(i.data_emissao, date_trunc('day', LOCALTIMESTAMP(0)));
  t.data_vencimento := i.data_vencimento;
  t.data_vencimento_original := i.data_vencimento;
  t.valor := i.valor_boleto;
  t.valor_recebido := 0;
  t.abatimento := 0;
  t.desconto := 0;
  t.data_desconto := NULL;
  t.data_baixa := NULL;
  t.codigo_tipo_baixa := NULL;
  t.origem := 'D';
  t.manual := 0;
  t.data_criacao := LOCALTIMESTAMP(0);
  t.usuario_criacao := upper(session_user);
  t.linha_digitavel := NULL;
  t.linha_digitavel_boleto := NULL;
  t.id_integracao_plugboleto := NULL;
  INSERT INTO kaldo_fin.titulo_receber SELECT (t).*;
  UPDATE kaldo_fin.serasa_pefin_item SET sequencial_titulo_gerado = novo WHERE id_serasa_pefin_item = p_id_serasa_pefin_item;
  RETURN novo;
END
$function$;

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA kaldo_fin_pkg_serasa_pefin_item TO kaldo_user;
